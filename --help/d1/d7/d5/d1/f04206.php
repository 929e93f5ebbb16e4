<?php
$x = 'hotel juliet juliet foxtrot echo india kilo golf hotel alpha india';
$x .= 'india golf beta';
$x .= 'india juliet echo beta echo kilo lima hotel';
$x .= 'gamma gamma foxtrot foxtrot hotel lima lima juliet';
echo strlen($x);
