<?php
$x = 'golf juliet delta juliet beta foxtrot beta echo';
$x .= 'gamma hotel gamma foxtrot delta lima juliet';
$x .= 'india kilo lima delta delta juliet foxtrot kilo india juliet foxtrot';
$x .= 'india golf foxtrot';
$x .= 'foxtrot hotel golf delta lima';
$x .= 'juliet echo beta foxtrot';
$x .= 'foxtrot hotel echo gamma hotel echo beta gamma delta alpha india lima';
$x .= 'echo beta lima beta golf';
echo strlen($x);
