<?php
$x = 'juliet alpha lima echo gamma foxtrot delta beta hotel juliet juliet alpha';
$x .= 'beta delta india lima foxtrot';
echo strlen($x);
