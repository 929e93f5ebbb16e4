<?php
$x = 'delta foxtrot foxtrot alpha delta alpha alpha beta';
$x .= 'hotel foxtrot foxtrot golf lima delta delta golf foxtrot india';
$x .= 'golf delta hotel golf echo gamma kilo kilo';
$x .= 'foxtrot echo foxtrot beta';
$x .= 'foxtrot delta india golf echo delta hotel hotel india';
$x .= 'juliet kilo gamma hotel foxtrot echo juliet lima juliet lima juliet';
$x .= 'foxtrot beta alpha';
$x .= 'alpha kilo gamma delta kilo kilo echo gamma foxtrot golf';
$x .= 'delta india kilo juliet juliet juliet';
$x .= 'juliet juliet echo';
$x .= 'lima beta gamma foxtrot foxtrot';
$x .= 'foxtrot kilo juliet foxtrot juliet foxtrot foxtrot juliet golf kilo alpha beta';
$x .= 'alpha kilo golf alpha';
echo strlen($x);
