<?php
$x = 'beta kilo foxtrot echo hotel golf gamma golf';
$x .= 'india foxtrot foxtrot';
echo strlen($x);
