<?php
$x = 'hotel lima juliet lima alpha delta delta gamma';
$x .= 'beta gamma hotel lima foxtrot delta foxtrot delta';
$x .= 'beta kilo alpha golf echo gamma echo';
$x .= 'echo juliet foxtrot beta delta echo delta delta juliet gamma beta delta';
$x .= 'kilo india india juliet beta hotel foxtrot alpha delta lima';
$x .= 'lima golf gamma lima juliet echo hotel kilo delta lima';
$x .= 'india juliet foxtrot';
echo strlen($x);
