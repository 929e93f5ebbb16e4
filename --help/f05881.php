<?php
$x = 'echo kilo beta juliet juliet kilo delta';
$x .= 'kilo lima alpha gamma delta golf juliet lima delta';
$x .= 'hotel kilo hotel lima';
$x .= 'hotel hotel kilo gamma juliet echo foxtrot';
$x .= 'hotel foxtrot lima alpha beta india hotel foxtrot beta beta';
$x .= 'delta delta foxtrot gamma india beta delta delta lima delta';
$x .= 'foxtrot juliet hotel beta foxtrot alpha gamma foxtrot lima alpha';
echo strlen($x);
