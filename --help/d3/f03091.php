<?php
$x = 'juliet gamma golf beta alpha gamma gamma beta gamma india';
$x .= 'beta gamma echo echo juliet echo golf india lima lima foxtrot lima';
$x .= 'foxtrot india lima gamma echo echo india foxtrot foxtrot foxtrot foxtrot golf';
$x .= 'hotel echo foxtrot';
echo strlen($x);
