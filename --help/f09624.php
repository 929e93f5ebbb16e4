<?php
$x = 'delta gamma alpha beta foxtrot delta echo foxtrot golf lima';
$x .= 'foxtrot beta beta beta gamma foxtrot gamma kilo';
$x .= 'delta kilo kilo india golf lima foxtrot';
$x .= 'foxtrot delta alpha gamma delta';
$x .= 'gamma beta delta juliet foxtrot delta alpha foxtrot gamma delta beta delta';
$x .= 'kilo lima beta alpha gamma';
echo strlen($x);
