#!/usr/bin/perl
# Finds text a player would see that does not pass through the message
# catalogue: a plain string literal given to the calls that put words on the
# screen (labels, button captions, dialog texts). Words go through Tr, TrN or
# Msg; object names, file paths and single glyphs may stay plain.
#   perl scripts/check-visible-text.pl [FOLDER...]   (default: src)
# Prints each finding as FILE:LINE: TEXT and exits 1 when there is any.
use strict;
use warnings;
use File::Find;

my @roots = @ARGV ? @ARGV : ('src');
my @files;
find(sub { push @files, $File::Find::name if /\.(cpp|h)$/ }, @roots);

my $calls = qr/\b(?:AddLabel|AddButton|AddButtonFace|SetText|ShowMessageDialog|Message)\s*/;
my $parens;
$parens = qr/\((?:[^()"]++|"(?:[^"\\]|\\.)*"|(??{$parens}))*\)/;
my $found = 0;
for my $file (sort @files) {
    next if $file =~ m{(^|/)src/engine/};    # the engine shows no words of its own
    open(my $fh, '<', $file) or die "$file: $!";
    my $text = do { local $/; <$fh> };
    close $fh;
    (my $code = $text) =~ s{//[^\n]*}{ }g;    # comments may quote anything
    while ($code =~ /$calls($parens)/g) {
        my ($args, $at) = ($1, $-[0]);
        # Literals wrapped in a catalogue call are fine; drop those calls first.
        (my $bare = $args) =~ s/\b(?:Tr|TrN|Msg)\s*$parens/0/g;
        while ($bare =~ /"((?:[^"\\]|\\.)*)"/g) {
            my $s = $1;
            next if $s =~ /\.(svg|wav|png|json)$/ || $s =~ /^#[0-9A-Fa-f]{6}/;
            next if $s =~ /^[A-Z][A-Za-z0-9]*_?$/ && $s !~ /[A-Z]{2}/;    # an object name: "Title", "Key_"
            (my $words = $s) =~ s{</?[a-z]+(=[^>]*)?>?}{}g;    # rich-text tags are not words
            next unless $words =~ /[A-Za-z]{2}/;
            my $line = 1 + (() = substr($code, 0, $at) =~ /\n/g);
            print "$file:$line: \"$s\" is shown without the catalogue\n";
            $found = 1;
        }
    }
}
exit $found;
