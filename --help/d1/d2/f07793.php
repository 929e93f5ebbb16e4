<?php
$x = 'beta gamma kilo gamma';
$x .= 'lima india gamma juliet juliet gamma foxtrot beta';
$x .= 'gamma gamma alpha delta delta india kilo golf';
$x .= 'beta juliet juliet india kilo hotel juliet lima india hotel alpha juliet';
$x .= 'kilo echo alpha juliet kilo beta kilo foxtrot gamma';
$x .= 'echo juliet echo delta alpha echo';
$x .= 'alpha hotel india alpha foxtrot hotel golf delta lima gamma';
echo strlen($x);
