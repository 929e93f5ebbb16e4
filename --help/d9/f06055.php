<?php
$x = 'hotel golf hotel kilo';
$x .= 'foxtrot foxtrot foxtrot lima kilo india';
$x .= 'golf gamma lima alpha alpha';
$x .= 'golf hotel india delta alpha echo beta golf foxtrot juliet';
$x .= 'lima foxtrot delta golf echo foxtrot india gamma echo india gamma';
$x .= 'golf kilo delta echo echo delta india juliet echo delta alpha';
$x .= 'golf delta gamma golf delta foxtrot alpha kilo golf echo';
$x .= 'juliet gamma echo';
$x .= 'foxtrot lima alpha alpha echo gamma india beta india';
$x .= 'beta hotel gamma delta juliet';
$x .= 'beta juliet gamma delta delta kilo delta foxtrot beta delta kilo india';
$x .= 'juliet echo juliet delta golf india alpha beta india';
$x .= 'beta delta kilo juliet hotel foxtrot kilo';
$x .= 'hotel gamma juliet delta india foxtrot foxtrot kilo';
$x .= 'echo juliet gamma alpha';
echo strlen($x);
