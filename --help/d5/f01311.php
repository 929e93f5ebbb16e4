<?php
$x = 'foxtrot alpha juliet gamma alpha delta beta kilo echo beta delta';
$x .= 'alpha juliet kilo hotel golf foxtrot lima';
$x .= 'delta lima golf juliet beta kilo delta juliet foxtrot alpha';
echo strlen($x);
