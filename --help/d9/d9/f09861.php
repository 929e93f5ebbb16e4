<?php
$x = 'golf beta juliet kilo india india foxtrot';
$x .= 'juliet echo gamma foxtrot golf beta gamma alpha lima';
echo strlen($x);
