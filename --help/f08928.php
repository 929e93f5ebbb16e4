<?php
$x = 'alpha echo alpha golf foxtrot india beta golf alpha';
$x .= 'kilo delta golf alpha foxtrot delta echo hotel';
$x .= 'echo delta juliet hotel lima alpha gamma juliet delta';
$x .= 'alpha kilo echo delta juliet lima';
$x .= 'alpha foxtrot juliet beta delta juliet juliet echo';
$x .= 'beta delta golf juliet hotel foxtrot alpha foxtrot gamma juliet foxtrot';
$x .= 'beta india golf beta golf juliet delta golf lima';
$x .= 'foxtrot juliet beta india foxtrot hotel lima beta alpha alpha';
$x .= 'beta foxtrot beta juliet lima gamma golf hotel foxtrot';
$x .= 'echo lima delta delta gamma golf';
$x .= 'golf india india gamma';
$x .= 'golf echo kilo foxtrot';
echo strlen($x);
