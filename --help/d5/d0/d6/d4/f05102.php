<?php
$x = 'juliet kilo foxtrot juliet beta gamma';
$x .= 'golf gamma alpha golf echo beta alpha gamma gamma';
$x .= 'alpha kilo india echo echo juliet juliet';
$x .= 'beta india foxtrot foxtrot alpha echo echo kilo';
$x .= 'golf beta echo';
$x .= 'kilo hotel gamma foxtrot hotel';
$x .= 'juliet hotel lima gamma foxtrot';
$x .= 'kilo gamma hotel foxtrot';
$x .= 'juliet alpha hotel echo alpha lima golf foxtrot';
echo strlen($x);
