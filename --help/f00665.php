<?php
$x = 'juliet juliet lima golf juliet echo foxtrot hotel gamma';
$x .= 'golf foxtrot hotel kilo delta golf lima lima india foxtrot hotel beta';
$x .= 'kilo kilo alpha delta kilo india';
$x .= 'alpha gamma juliet alpha lima alpha';
$x .= 'beta delta alpha golf';
echo strlen($x);
