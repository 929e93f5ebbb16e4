<?php
$x = 'alpha india foxtrot lima beta india gamma echo golf';
$x .= 'foxtrot delta echo foxtrot golf foxtrot kilo delta juliet hotel india hotel';
$x .= 'golf india juliet juliet lima';
$x .= 'india kilo beta gamma';
echo strlen($x);
