<?php
$x = 'beta lima golf india beta';
$x .= 'golf beta india foxtrot kilo golf gamma';
$x .= 'kilo beta kilo gamma gamma gamma foxtrot golf';
$x .= 'alpha juliet foxtrot alpha foxtrot';
$x .= 'gamma gamma alpha echo beta delta kilo';
$x .= 'foxtrot golf juliet lima';
$x .= 'beta hotel gamma delta juliet india juliet';
$x .= 'gamma kilo delta beta lima';
echo strlen($x);
