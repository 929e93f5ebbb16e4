<?php
$x = 'gamma delta golf kilo echo golf kilo delta india echo gamma kilo';
$x .= 'juliet kilo alpha foxtrot juliet gamma';
$x .= 'delta beta juliet beta foxtrot beta golf lima juliet gamma';
$x .= 'hotel golf gamma lima juliet india india hotel lima alpha foxtrot echo';
$x .= 'golf foxtrot alpha juliet beta kilo hotel juliet';
$x .= 'foxtrot echo hotel hotel lima beta beta echo juliet juliet delta foxtrot';
$x .= 'delta beta golf delta echo golf india beta';
echo strlen($x);
