<?php
$x = 'golf india echo beta hotel golf india delta alpha alpha juliet';
$x .= 'lima alpha india golf india echo beta delta alpha golf';
$x .= 'india lima golf india';
$x .= 'lima juliet beta';
$x .= 'beta gamma foxtrot lima';
$x .= 'gamma golf delta delta kilo beta';
echo strlen($x);
