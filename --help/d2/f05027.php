<?php
$x = 'alpha alpha hotel beta beta kilo juliet gamma kilo hotel';
$x .= 'kilo lima echo delta kilo';
$x .= 'gamma alpha delta golf india';
$x .= 'delta india gamma golf india foxtrot';
$x .= 'hotel beta echo delta alpha hotel golf kilo beta alpha india';
$x .= 'delta juliet beta';
$x .= 'juliet foxtrot india india';
$x .= 'foxtrot delta gamma beta echo beta hotel hotel lima india echo hotel';
$x .= 'beta echo gamma';
echo strlen($x);
