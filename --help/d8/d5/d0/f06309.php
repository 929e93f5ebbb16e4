<?php
$x = 'golf echo golf gamma juliet echo juliet alpha lima delta beta';
$x .= 'foxtrot delta beta lima foxtrot alpha alpha lima echo india foxtrot';
echo strlen($x);
