<?php
$x = 'beta echo delta alpha alpha';
$x .= 'delta kilo delta kilo india beta beta foxtrot beta';
$x .= 'echo hotel india echo';
$x .= 'gamma golf golf lima gamma';
$x .= 'alpha lima delta india beta gamma delta golf';
$x .= 'juliet delta echo juliet echo';
$x .= 'echo delta kilo';
$x .= 'kilo beta beta';
$x .= 'gamma hotel juliet lima beta foxtrot alpha alpha foxtrot hotel beta foxtrot';
$x .= 'hotel golf alpha foxtrot delta foxtrot';
$x .= 'alpha golf gamma echo kilo';
$x .= 'gamma juliet beta echo alpha golf hotel golf echo';
$x .= 'hotel india india';
$x .= 'golf gamma juliet';
$x .= 'beta alpha hotel alpha juliet echo kilo golf kilo hotel';
echo strlen($x);
