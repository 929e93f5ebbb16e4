<?php
$x = 'gamma hotel gamma gamma hotel kilo';
$x .= 'beta delta kilo alpha delta kilo echo delta beta';
$x .= 'lima juliet gamma gamma foxtrot echo india';
$x .= 'foxtrot hotel kilo';
echo strlen($x);
