<?php
$x = 'echo gamma golf juliet golf echo golf foxtrot gamma foxtrot';
$x .= 'delta india delta delta echo';
echo strlen($x);
