<?php
$x = 'alpha hotel beta india alpha hotel india hotel';
$x .= 'gamma kilo gamma';
$x .= 'juliet delta alpha juliet india lima lima';
$x .= 'juliet gamma delta foxtrot foxtrot lima echo lima echo';
$x .= 'echo echo india india foxtrot kilo';
$x .= 'gamma kilo beta alpha foxtrot golf golf golf beta gamma alpha hotel';
$x .= 'golf hotel kilo lima golf india foxtrot beta';
$x .= 'beta hotel gamma alpha foxtrot juliet lima gamma kilo kilo echo';
$x .= 'india kilo echo gamma echo beta';
$x .= 'gamma lima hotel beta hotel india gamma lima kilo juliet delta';
echo strlen($x);
