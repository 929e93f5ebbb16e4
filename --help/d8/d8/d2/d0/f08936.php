<?php
$x = 'foxtrot alpha lima gamma hotel gamma foxtrot foxtrot beta';
$x .= 'foxtrot foxtrot foxtrot golf india';
echo strlen($x);
