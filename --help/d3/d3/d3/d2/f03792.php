<?php
$x = 'kilo lima india gamma alpha';
$x .= 'delta foxtrot alpha lima alpha foxtrot foxtrot juliet alpha';
$x .= 'delta delta foxtrot juliet lima gamma lima gamma golf';
$x .= 'delta kilo delta gamma';
$x .= 'hotel alpha india india gamma hotel';
$x .= 'juliet hotel kilo echo hotel foxtrot beta kilo gamma golf gamma foxtrot';
$x .= 'juliet echo delta gamma hotel india juliet lima kilo';
$x .= 'echo hotel lima beta lima delta beta foxtrot alpha golf india india';
echo strlen($x);
