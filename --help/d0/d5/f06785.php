<?php
$x = 'lima delta hotel';
$x .= 'hotel foxtrot india';
$x .= 'foxtrot hotel juliet foxtrot';
$x .= 'lima gamma delta delta beta lima echo juliet gamma';
$x .= 'alpha golf gamma foxtrot gamma golf echo juliet beta beta';
$x .= 'golf hotel beta delta alpha echo alpha delta beta hotel';
$x .= 'gamma gamma echo beta beta golf';
$x .= 'delta delta juliet foxtrot golf foxtrot echo';
echo strlen($x);
