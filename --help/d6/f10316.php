<?php
$x = 'alpha golf alpha alpha echo foxtrot beta echo foxtrot kilo';
$x .= 'india echo foxtrot kilo';
$x .= 'lima juliet echo delta kilo golf delta echo echo golf hotel juliet';
$x .= 'beta hotel gamma delta beta golf kilo india foxtrot hotel india hotel';
echo strlen($x);
