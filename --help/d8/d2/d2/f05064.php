<?php
$x = 'india kilo hotel beta echo delta foxtrot echo';
$x .= 'delta beta hotel foxtrot delta echo echo gamma echo';
$x .= 'india india hotel hotel';
$x .= 'foxtrot echo lima lima golf golf kilo golf india';
$x .= 'hotel gamma juliet';
$x .= 'beta golf echo juliet';
$x .= 'golf hotel alpha';
$x .= 'juliet india india kilo echo golf golf';
$x .= 'delta golf india foxtrot kilo';
echo strlen($x);
