<?php
$x = 'india foxtrot gamma';
$x .= 'echo gamma foxtrot india gamma';
$x .= 'juliet golf foxtrot juliet';
echo strlen($x);
