<?php
$x = 'hotel echo foxtrot india';
$x .= 'juliet lima echo juliet hotel delta hotel echo gamma gamma lima';
$x .= 'alpha alpha beta';
$x .= 'alpha india alpha beta kilo beta beta gamma echo';
$x .= 'kilo beta india lima juliet echo echo echo hotel lima';
$x .= 'lima golf hotel alpha hotel lima foxtrot foxtrot';
$x .= 'alpha lima india golf';
$x .= 'beta golf delta india gamma delta foxtrot delta';
$x .= 'alpha echo echo';
$x .= 'delta golf hotel lima golf gamma echo beta';
$x .= 'foxtrot lima beta lima lima foxtrot beta';
$x .= 'lima foxtrot alpha echo alpha lima kilo';
$x .= 'kilo india india lima juliet lima delta';
echo strlen($x);
