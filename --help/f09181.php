<?php
$x = 'foxtrot juliet delta kilo kilo india kilo kilo hotel';
$x .= 'delta delta golf hotel lima';
$x .= 'delta juliet beta lima';
$x .= 'juliet beta india juliet delta';
$x .= 'echo juliet beta hotel';
$x .= 'kilo hotel foxtrot alpha juliet juliet echo kilo delta hotel kilo echo';
$x .= 'hotel lima kilo alpha echo echo';
$x .= 'gamma kilo delta lima echo gamma golf';
$x .= 'hotel alpha alpha';
$x .= 'delta kilo lima beta';
echo strlen($x);
