<?php
$x = 'beta gamma gamma india golf kilo golf delta gamma';
$x .= 'india hotel gamma foxtrot beta echo';
$x .= 'juliet gamma india lima';
$x .= 'echo juliet foxtrot juliet alpha india golf alpha';
$x .= 'beta hotel lima juliet beta echo juliet alpha';
$x .= 'juliet india foxtrot delta';
$x .= 'golf foxtrot echo india';
$x .= 'alpha lima juliet beta hotel india lima delta foxtrot echo delta india';
$x .= 'foxtrot echo gamma golf hotel hotel golf';
$x .= 'alpha juliet alpha echo';
echo strlen($x);
