<?php
$x = 'lima delta gamma echo alpha golf kilo';
$x .= 'kilo echo gamma hotel india gamma foxtrot beta golf hotel lima kilo';
$x .= 'lima juliet echo alpha foxtrot alpha alpha echo';
$x .= 'echo echo lima';
$x .= 'echo kilo echo delta juliet foxtrot';
$x .= 'lima beta alpha gamma beta alpha alpha beta';
$x .= 'alpha alpha delta alpha kilo lima juliet echo';
$x .= 'gamma india hotel beta';
$x .= 'echo kilo beta juliet gamma juliet alpha hotel juliet';
$x .= 'beta india juliet echo beta gamma kilo hotel foxtrot alpha hotel hotel';
$x .= 'india lima india gamma hotel india gamma';
$x .= 'delta delta delta beta india foxtrot';
$x .= 'alpha alpha golf india kilo';
$x .= 'foxtrot india delta delta delta kilo beta delta india foxtrot golf';
$x .= 'delta india beta echo foxtrot';
$x .= 'delta alpha lima alpha delta beta beta gamma foxtrot alpha kilo';
$x .= 'gamma beta hotel india foxtrot lima kilo kilo alpha kilo delta gamma';
echo strlen($x);
