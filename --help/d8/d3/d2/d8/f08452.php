<?php
$x = 'foxtrot kilo gamma juliet echo foxtrot foxtrot hotel echo';
$x .= 'hotel gamma hotel kilo foxtrot beta';
echo strlen($x);
