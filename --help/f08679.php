<?php
$x = 'hotel gamma delta echo';
$x .= 'juliet juliet lima juliet alpha gamma juliet gamma lima';
$x .= 'india gamma delta foxtrot juliet kilo kilo lima';
$x .= 'hotel gamma lima echo gamma alpha delta juliet gamma';
$x .= 'beta gamma juliet echo golf hotel kilo alpha golf foxtrot';
$x .= 'gamma echo echo';
$x .= 'foxtrot delta gamma';
$x .= 'india hotel alpha india gamma foxtrot lima beta beta echo juliet beta';
$x .= 'delta foxtrot golf hotel';
$x .= 'india lima delta juliet alpha echo foxtrot india gamma beta gamma hotel';
$x .= 'kilo india juliet hotel lima india india gamma kilo golf';
$x .= 'foxtrot alpha hotel lima kilo juliet golf golf beta beta';
echo strlen($x);
