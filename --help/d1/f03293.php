<?php
$x = 'india alpha delta delta echo kilo hotel kilo beta';
$x .= 'golf foxtrot beta gamma kilo juliet';
$x .= 'golf delta alpha';
$x .= 'delta foxtrot kilo gamma india echo';
$x .= 'lima juliet golf golf foxtrot';
$x .= 'beta kilo echo echo foxtrot gamma lima alpha hotel';
$x .= 'echo echo beta india alpha gamma echo golf lima echo alpha foxtrot';
$x .= 'alpha foxtrot beta alpha golf alpha foxtrot';
$x .= 'echo foxtrot juliet';
echo strlen($x);
