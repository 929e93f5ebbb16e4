<?php
$x = 'echo delta foxtrot golf echo foxtrot gamma delta hotel foxtrot';
$x .= 'echo beta india juliet foxtrot kilo juliet gamma foxtrot';
$x .= 'hotel foxtrot kilo beta';
$x .= 'beta kilo lima gamma hotel hotel kilo beta';
$x .= 'alpha alpha foxtrot india';
$x .= 'lima kilo kilo delta lima gamma';
$x .= 'delta india delta delta alpha echo golf';
$x .= 'hotel hotel golf juliet beta gamma';
$x .= 'kilo juliet echo kilo foxtrot juliet hotel';
$x .= 'india echo beta hotel echo beta';
$x .= 'india echo kilo golf foxtrot kilo juliet kilo india gamma gamma kilo';
$x .= 'india foxtrot golf beta gamma';
$x .= 'golf kilo hotel foxtrot hotel hotel echo india alpha gamma foxtrot';
echo strlen($x);
