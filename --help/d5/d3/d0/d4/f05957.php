<?php
$x = 'lima lima echo lima juliet juliet golf juliet india golf juliet beta';
$x .= 'hotel foxtrot golf delta golf foxtrot foxtrot lima golf';
echo strlen($x);
