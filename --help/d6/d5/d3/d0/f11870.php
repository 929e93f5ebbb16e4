<?php
$x = 'golf hotel hotel hotel foxtrot delta juliet';
$x .= 'alpha echo golf';
$x .= 'india alpha beta india';
$x .= 'india echo echo india kilo juliet hotel juliet';
$x .= 'juliet beta beta golf';
$x .= 'beta juliet kilo echo lima beta lima juliet echo juliet echo';
$x .= 'echo gamma kilo echo juliet echo lima hotel foxtrot golf';
$x .= 'golf lima lima india kilo juliet gamma golf';
$x .= 'foxtrot beta alpha alpha juliet golf';
$x .= 'echo beta beta';
$x .= 'hotel golf delta beta beta beta golf india kilo';
$x .= 'lima alpha beta india';
$x .= 'beta hotel lima hotel juliet kilo';
$x .= 'echo lima kilo gamma delta juliet lima alpha hotel beta kilo india';
$x .= 'india lima lima foxtrot beta';
$x .= 'india golf alpha juliet golf india hotel lima hotel golf hotel';
$x .= 'lima foxtrot alpha india hotel kilo kilo echo lima';
echo strlen($x);
