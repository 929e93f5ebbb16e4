<?php
$x = 'echo lima lima';
$x .= 'foxtrot beta gamma echo beta gamma foxtrot india';
$x .= 'beta india india';
echo strlen($x);
