<?php
$x = 'india alpha delta lima juliet alpha echo echo alpha alpha';
$x .= 'gamma beta lima alpha foxtrot delta foxtrot';
$x .= 'foxtrot hotel gamma juliet lima gamma';
$x .= 'foxtrot golf golf gamma lima echo india echo gamma golf golf echo';
$x .= 'foxtrot gamma gamma alpha golf delta hotel juliet';
echo strlen($x);
