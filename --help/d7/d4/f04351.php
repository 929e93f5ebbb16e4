<?php
$x = 'delta gamma hotel juliet foxtrot india echo';
$x .= 'delta delta india delta beta';
$x .= 'gamma india alpha echo echo juliet lima juliet india hotel kilo';
$x .= 'kilo beta alpha delta';
echo strlen($x);
