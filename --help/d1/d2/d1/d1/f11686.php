<?php
$x = 'alpha echo juliet delta juliet beta golf lima delta echo';
$x .= 'foxtrot alpha juliet foxtrot delta india foxtrot hotel gamma delta golf kilo';
$x .= 'india kilo foxtrot echo golf india lima';
$x .= 'kilo kilo india beta lima kilo';
echo strlen($x);
