<?php
$x = 'india india golf kilo beta echo gamma india';
$x .= 'hotel golf delta lima juliet gamma echo alpha';
$x .= 'foxtrot hotel gamma foxtrot golf';
$x .= 'hotel golf foxtrot foxtrot juliet';
$x .= 'kilo hotel lima echo delta alpha echo india gamma echo';
$x .= 'india golf beta hotel echo foxtrot kilo gamma gamma juliet india golf';
echo strlen($x);
