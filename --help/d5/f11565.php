<?php
$x = 'gamma delta echo golf';
$x .= 'delta juliet echo golf india foxtrot beta';
$x .= 'alpha foxtrot delta hotel alpha golf';
$x .= 'foxtrot golf hotel gamma kilo hotel hotel gamma gamma gamma lima foxtrot';
echo strlen($x);
