<?php
$x = 'gamma hotel foxtrot india kilo hotel golf beta alpha india hotel lima';
$x .= 'kilo foxtrot beta lima gamma golf';
$x .= 'beta delta lima beta beta hotel kilo echo echo beta india';
$x .= 'lima delta golf juliet delta juliet foxtrot gamma india echo juliet';
$x .= 'gamma foxtrot lima beta golf';
echo strlen($x);
