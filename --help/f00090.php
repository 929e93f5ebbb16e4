<?php
$x = 'delta echo delta echo delta india';
$x .= 'alpha foxtrot hotel lima gamma india foxtrot delta hotel foxtrot echo echo';
$x .= 'golf golf hotel kilo echo delta alpha gamma delta kilo gamma juliet';
echo strlen($x);
