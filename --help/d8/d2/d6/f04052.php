<?php
$x = 'alpha foxtrot india golf';
$x .= 'foxtrot hotel golf india';
$x .= 'hotel india foxtrot alpha';
echo strlen($x);
