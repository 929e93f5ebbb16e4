<?php
$x = 'lima hotel beta beta echo juliet echo alpha juliet hotel golf india';
$x .= 'hotel kilo delta delta lima beta golf alpha india juliet';
echo strlen($x);
