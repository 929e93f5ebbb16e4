<?php
$x = 'beta golf beta lima beta beta foxtrot echo golf juliet echo beta';
$x .= 'alpha beta hotel lima';
$x .= 'beta alpha beta india kilo kilo india juliet kilo';
$x .= 'india delta foxtrot lima foxtrot echo india golf';
$x .= 'golf kilo juliet gamma juliet juliet golf';
$x .= 'kilo gamma juliet beta juliet echo';
$x .= 'golf foxtrot alpha beta';
$x .= 'india gamma india hotel hotel alpha gamma alpha india beta golf';
$x .= 'juliet delta hotel india foxtrot gamma juliet';
echo strlen($x);
