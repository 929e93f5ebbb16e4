<?php
$x = 'foxtrot delta kilo beta';
$x .= 'foxtrot alpha golf india gamma beta golf alpha';
$x .= 'foxtrot echo gamma foxtrot foxtrot beta kilo echo';
$x .= 'foxtrot alpha gamma juliet gamma';
$x .= 'beta alpha alpha golf echo hotel';
echo strlen($x);
